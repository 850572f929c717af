@implementation Td

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.z = [[dict objectForKey:@"z"] boolValue];
    }
    return self;
}

@end

@implementation c_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.y = [[dict objectForKey:@"y"] intValue];
    }
    return self;
}

@end

@implementation Tb

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.x = [[dict objectForKey:@"x"] intValue];
    }
    return self;
}

@end

@implementation Ta

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.b = [[Tb alloc] initWithDictionary:[dict objectForKey:@"b"]];

        NSArray* rawArray_c = [dict objectForKey:@"c"];
        NSMutableArray* array_c = [NSMutableArray arrayWithCapacity:[rawArray_c count]];
        for (NSDictionary* sub_c in rawArray_c)
        {
            c_Item* item = [[c_Item alloc] initWithDictionary:sub_c];
            [array_c addObject:item];
        }
        self.c = array_c;

    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.a = [[Ta alloc] initWithDictionary:[dict objectForKey:@"a"]];
        self.d = [[Td alloc] initWithDictionary:[dict objectForKey:@"d"]];
    }
    return self;
}

@end

