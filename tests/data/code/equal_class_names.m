@implementation Same

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.b = [[dict objectForKey:@"b"] intValue];
    }
    return self;
}

@end

@implementation Same

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.a = [[dict objectForKey:@"a"] intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.x = [[Same alloc] initWithDictionary:[dict objectForKey:@"x"]];
        self.y = [[Same alloc] initWithDictionary:[dict objectForKey:@"y"]];
    }
    return self;
}

@end

