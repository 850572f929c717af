@implementation q??=_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.y = [[dict objectForKey:@"y"] intValue];
    }
    return self;
}

@end

@implementation T???

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.x? = [[dict objectForKey:@"x?"] intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.??/ = [[dict objectForKey:@"\?\?/"] intValue];
        self.a??'b = [dict objectForKey:@"a\?\?'b"];
        self.??? = [[T??? alloc] initWithDictionary:[dict objectForKey:@"\?\?\?"]];

        NSArray* rawArray_q??= = [dict objectForKey:@"q\?\?="];
        NSMutableArray* array_q??= = [NSMutableArray arrayWithCapacity:[rawArray_q??= count]];
        for (NSDictionary* sub_q??= in rawArray_q??=)
        {
            q??=_Item* item = [[q??=_Item alloc] initWithDictionary:sub_q??=];
            [array_q??= addObject:item];
        }
        self.q??= = array_q??=;

        self.one? = [[dict objectForKey:@"one?"] boolValue];
        self.x??/"]; abort(); // = [dict objectForKey:@"x\?\?/\"]; abort(); //"];
    }
    return self;
}

@end

